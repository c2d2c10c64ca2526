import { startClient } from '../client/start';

// Placeholder until the demo bootstrap lands.
startClient(document.getElementById('root')!);
